#include "ui/httpclient.h"

#include "base/error.h"

#include <QResource>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

// The module is carried among the program's resources: the program stays
// one file, wherever it is installed or unpacked. Registered on first use,
// as the library is static.
static void RegisterModules()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(modules);
        return true;
    }();
    (void)registered;
}

namespace {

QByteArray ModuleBytes()
{
    RegisterModules();
    const QResource module(QStringLiteral(":/modules/httpclient.so"));
    if (!module.isValid())
        return {};
    return module.uncompressedData();
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The module's bytes go into an anonymous in-memory file, which the dynamic
// loader opens by its /proc name; nothing is written to disk.
HttpClientFactory LoadFactory()
{
    const QByteArray bytes = ModuleBytes();
    if (bytes.isEmpty())
        throw VantorError("The HTTP client is missing from the program");
    const int fd = ::memfd_create("vantor-httpclient", MFD_CLOEXEC);
    if (fd < 0)
        throw VantorError("Cannot make room for the HTTP client");
    void *module = nullptr;
    if (WriteAll(fd, bytes))
        module = ::dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
    // The loader keeps its own mapping.
    ::close(fd);
    if (!module) {
        const char *why = ::dlerror();
        throw VantorError(std::string("Cannot load the HTTP client: ") + (why ? why : "write failed"));
    }
    // Never unloaded: Qt Network keeps global state until the program ends.
    const auto factory = reinterpret_cast<HttpClientFactory>(::dlsym(module, HttpClientFactoryName));
    if (!factory)
        throw VantorError("The HTTP client module has no entry point");
    return factory;
}

} // namespace

std::unique_ptr<HttpClient> NewHttpClient()
{
    // Loaded once for the whole run; a failed load is tried again next time.
    static HttpClientFactory factory = nullptr;
    if (!factory)
        factory = LoadFactory();
    return std::unique_ptr<HttpClient>(factory());
}
