// How a bank's bytes tell its encoding: the mark, or bytes that are all
// UTF-8.

#include "bank/bank.h"
#include "bank/bankformat.h"

#include "base/utf8.h"

#include <utility>

using namespace bankformat;

bool BankEncodingProbe::Feed(std::string_view bytes)
{
    if (Settled())
        return false;
    // The mark is the first three bytes, which may come in several blocks.
    while (!started_ && !bytes.empty()) {
        start_ += bytes.front();
        bytes.remove_prefix(1);
        if (start_ == Utf8ByteOrderMark)
            started_ = marked_ = true;
        else if (!Utf8ByteOrderMark.starts_with(start_))
            started_ = true;
    }
    if (!started_ || marked_)
        return !marked_;
    // Bytes that began like the mark and turned out not to be are text.
    if (!start_.empty())
        Take(std::exchange(start_, {}));
    Take(bytes);
    return !Settled();
}

void BankEncodingProbe::Take(std::string_view bytes)
{
    if (ended_)
        return;
    if (const std::size_t end = bytes.find(EndOfFile); end != std::string_view::npos) {
        ended_ = true;
        bytes = bytes.substr(0, end);
    }
    evidence_.Take(bytes);
}

TextEncoding BankEncodingProbe::Encoding() const
{
    // A file shorter than the mark that begins like it ends inside a
    // sequence: not UTF-8.
    if (marked_ || (started_ && evidence_.LooksLikeUtf8()))
        return TextEncoding::Utf8;
    return TextEncoding::Windows1252;
}
