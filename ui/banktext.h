#pragma once

// Bank and network texts on the screen: bytes in the bank's encoding,
// converted once, where they meet a label.

#include <QString>

#include <string_view>

#include "base/encoding.h"

// The start of a text that a label can show. A label holds a line or three,
// while a bank line or a downloaded file may run to megabytes: laying out
// all of it froze the window for seconds on every repaint. A UTF-8 text is
// cut between characters.
std::string_view ShownPart(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

// A bank text, in the bank's encoding, for display (BankTextToUtf8).
QString FromBank(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);
