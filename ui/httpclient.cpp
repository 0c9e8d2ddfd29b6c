#include "ui/httpclient.h"

#include "base/error.h"
#include "utility/utility.h"

#include <QPluginLoader>

#include <cstdio>
#include <string>

QString HttpClientModulePath()
{
    // The module is installed and packed beside the program's real file.
    return QString::fromStdString(ExecutableFolder()) + QLatin1String(HttpClientModuleName);
}

std::unique_ptr<HttpClient> NewHttpClient()
{
    return NewHttpClient(HttpClientModulePath());
}

std::unique_ptr<HttpClient> NewHttpClient(const QString &modulePath)
{
    // Loaded by the first request and kept for the rest of the run: Qt
    // Network keeps global state until the program ends. A load that failed
    // is tried again by the next request.
    QPluginLoader loader(modulePath);
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject *const instance = loader.instance();
    auto *const module = qobject_cast<HttpClientModule *>(instance);
    if (!module) {
        const QString why = instance ? QStringLiteral("it is not Vantor's HTTP client module")
                                     : loader.errorString();
        const std::string reason =
            QStringLiteral("Cannot load the HTTP client %1: %2").arg(modulePath, why).toStdString();
        // The check itself only says it could not connect; this says why.
        std::fprintf(stderr, "vantor: %s\n", reason.c_str());
        std::fflush(stderr);
        throw VantorError(reason);
    }
    return module->NewClient();
}
