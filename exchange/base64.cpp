/*
 * Decodes base64 piece by piece and encodes it in one call, with OpenSSL writing straight into the
 * result string. The string is first grown to an upper bound, then cut to the count OpenSSL
 * reports. For decoding, the order is Start, Take for each piece, then Finish; a failure seen by
 * Take lasts until the next Start.
 */
#include "exchange/base64.h"

#include <algorithm>
#include <climits>
#include <new>

#include <openssl/evp.h>

namespace {

// OpenSSL holds back up to a line of input between calls.
constexpr std::size_t HeldBack = 80;
// What one call is given, so that lengths stay within int.
constexpr std::size_t PieceLimit = 1 << 24;

} // namespace

Base64Decoder::Base64Decoder() : context_(EVP_ENCODE_CTX_new())
{
    if (!context_)
        throw std::bad_alloc();
    Start();
}

Base64Decoder::~Base64Decoder()
{
    EVP_ENCODE_CTX_free(context_);
}

void Base64Decoder::Start()
{
    EVP_DecodeInit(context_);
    failed_ = false;
}

void Base64Decoder::Take(std::string_view piece, std::string &out)
{
    while (!piece.empty() && !failed_) {
        const std::string_view part = piece.substr(0, PieceLimit);
        piece.remove_prefix(part.size());
        const std::size_t at = out.size();
        // Four characters give three bytes; the margin covers rounding and characters held from
        // earlier calls. Ten characters reserve 6 + 80 bytes.
        out.resize(at + part.size() / 4 * 3 + HeldBack);
        int written = 0;
        // Only a negative result is an error: zero means the end of the data, such as padding, was
        // reached.
        failed_ =
            EVP_DecodeUpdate(context_, reinterpret_cast<unsigned char *>(out.data() + at), &written,
                             reinterpret_cast<const unsigned char *>(part.data()), static_cast<int>(part.size())) < 0;
        out.resize(at + static_cast<std::size_t>(failed_ ? 0 : written));
    }
}

bool Base64Decoder::Finish(std::string &out)
{
    if (failed_)
        return false;
    const std::size_t at = out.size();
    out.resize(at + HeldBack);
    int written = 0;
    const bool decoded = EVP_DecodeFinal(context_, reinterpret_cast<unsigned char *>(out.data() + at), &written) > 0;
    out.resize(at + static_cast<std::size_t>(decoded ? written : 0));
    return decoded;
}

std::string Base64Encoded(std::string_view bytes)
{
    std::string text;
    while (!bytes.empty()) {
        // A multiple of three bytes a block, so that no padding falls
        // inside the text.
        const std::string_view block = bytes.substr(0, PieceLimit / 4 * 3);
        bytes.remove_prefix(block.size());
        const std::size_t at = text.size();
        // Four bytes reserve (4 + 2) / 3 * 4 + 1 = 9: eight characters and the terminating NUL
        // that EVP_EncodeBlock adds, which its count leaves out.
        text.resize(at + (block.size() + 2) / 3 * 4 + 1);
        const int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char *>(text.data() + at),
                            reinterpret_cast<const unsigned char *>(block.data()), static_cast<int>(block.size()));
        text.resize(at + static_cast<std::size_t>(written));
    }
    return text;
}
