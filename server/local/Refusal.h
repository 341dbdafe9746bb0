// Why an HTTP call is turned down: the HTTP status, and the gRPC code and sentence that make up the body.
#pragma once

#include <QString>

namespace server {

struct Refusal {
    static Refusal InvalidArgument(const QString& message) { return {400, 3, message}; }
    static Refusal Unauthenticated(const QString& message) { return {401, 16, message}; }
    static Refusal NotFound(const QString& message) { return {404, 5, message}; }

    int status;
    int code;
    QString message;
};

} // namespace server
