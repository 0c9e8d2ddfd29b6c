#pragma once

// The version check's HTTP client, from the module file beside the program
// (httpmodule/httpmodule.h), loaded by the first request.

#include "httpmodule/httpmodule.h"

#include <QString>

#include <memory>

// Where the running program looks for the module: beside its own file.
QString HttpClientModulePath();

// A client of its own, with an empty cookie jar, from the module beside the
// program or from the module file given. When the module cannot be loaded
// the reason goes to standard error and VantorError carries it.
std::unique_ptr<HttpClient> NewHttpClient();
std::unique_ptr<HttpClient> NewHttpClient(const QString &modulePath);
