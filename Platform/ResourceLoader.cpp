/*
 * Answers string lookups from a hash that is filled from a JSON file on first use.
 */
#include "Platform/ResourceLoader.h"

#include "Platform/PackageFile.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace Platform {

namespace {

QHash<QString, QString> readTable() {
    const QByteArray text = QByteArray::fromStdString(PackageFile::ReadText("Assets\\Strings.json"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A failed parse yields a null document, so this one test covers both broken JSON and a
    // top-level array.
    if (!document.isObject())
        throw std::runtime_error("The string table is not a JSON object: " +
                                 error.errorString().toStdString());
    QHash<QString, QString> table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        table.insert(it.key(), it.value().toString());
    return table;
}

} // namespace

QString ResourceLoader::GetString(const QString& key) const {
    // Read once for the process; if readTable throws, the static stays uninitialised and the next
    // call tries again.
    static const QHash<QString, QString> table = readTable();
    return table.value(key);
}

} // namespace Platform
