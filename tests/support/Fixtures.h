#pragma once

#include <QByteArray>

#include <string>

namespace TestSupport {

// JSON written with single quotes, so that fixtures need no escaping and no raw strings (which moc
// cannot read): J("{'Code':'A'}") is {"Code":"A"}.
inline QByteArray J(const char* text) {
    QByteArray out(text);
    out.replace('\'', '"');
    return out;
}

inline std::string Js(const char* text) {
    return J(text).toStdString();
}

} // namespace TestSupport
