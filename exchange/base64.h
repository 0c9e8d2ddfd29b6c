#pragma once

// Base64, as XML files carry binary files in text (Moodle XML's pictures),
// through OpenSSL's codec.

#include <string>
#include <string_view>

// Decodes base64 that arrives in pieces cut anywhere, skipping the white
// space and line breaks between its characters.
class Base64Decoder
{
public:
    Base64Decoder();
    ~Base64Decoder();
    Base64Decoder(const Base64Decoder &) = delete;
    Base64Decoder &operator=(const Base64Decoder &) = delete;

    // Starts a new text.
    void Start();
    // Appends what the piece decodes to; once a piece is not base64, the
    // text is failed and the rest is not decoded.
    void Take(std::string_view piece, std::string &out);
    // Appends the last bytes; false when the text was not base64.
    bool Finish(std::string &out);

private:
    struct evp_Encode_Ctx_st *context_;
    bool failed_ = false;
};

// bytes in base64, on one line.
std::string Base64Encoded(std::string_view bytes);
