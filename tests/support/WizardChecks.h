#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/Types.h"
#include "Platform/ObservableList.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

namespace TestSupport {

// A text as a table cell: "<absent>" stands for the absent text.
inline QString q(const Text& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<absent>");
}
inline Text cell(const QString& text) {
    return text == QLatin1String("<absent>") ? Text() : Text(text.toStdString());
}

// A choice list as "Code=Name" lines; no list gives none.
inline QStringList Entries(const std::shared_ptr<Platform::ObservableList<ComboModel>>& list) {
    QStringList out;
    if (list)
        for (const auto& entry : *list)
            out << q(entry->Code) + QLatin1Char('=') + q(entry->Name);
    return out;
}

// The rows of a step's three entries (address, user, password) with one of them absent or empty.
inline void AddMissingEntryRows() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    const QString address = QStringLiteral("http://127.0.0.1:1");
    QTest::newRow("no address") << "<absent>"
                                << "u"
                                << "p";
    QTest::newRow("empty address") << ""
                                   << "u"
                                   << "p";
    QTest::newRow("no user") << address << "<absent>"
                             << "p";
    QTest::newRow("empty user") << address << ""
                                << "p";
    QTest::newRow("no password") << address << "u"
                                 << "<absent>";
    QTest::newRow("empty password") << address << "u"
                                    << "";
}

// A step's error text is the expected one, or, where none is expected in particular (empty), any text
// that is not empty.
[[nodiscard]] inline bool ErrorMatches(const Text& error, const QString& expected) {
    return expected.isEmpty() ? error && !error->empty() : q(error) == expected;
}

} // namespace TestSupport
