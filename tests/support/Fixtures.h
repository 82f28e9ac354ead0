#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

namespace TestSupport {

// The codes of a list of records, in order; an absent code as "<absent>".
template <class L> QStringList Codes(const L& list) {
    QStringList out;
    for (const auto& entry : *list)
        out << QString::fromStdString(entry->Code.value_or("<absent>"));
    return out;
}

} // namespace TestSupport
