#pragma once

// The bottom of the program: nothing here knows of banks, windows or Qt.

#include <stdexcept>

// An error whose message is shown to the user exactly as it stands (the
// default error report only appends a full stop).
class VantorError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
