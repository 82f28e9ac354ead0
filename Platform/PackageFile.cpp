/*
 * Maps a package path to a Qt resource name, then decodes the bytes and returns them as UTF-8.
 */
#include "Platform/PackageFile.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>

namespace Platform::PackageFile {

std::string ReadText(std::string_view path) {
    QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators go, so "\Assets\a.txt" ends as ":/Assets/a.txt".
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    // Only the resources are looked in, whatever the path says.
    QFile file(QStringLiteral(":/") + name);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        throw PackageFileError("The package has no file " + std::string(path));
    const QByteArray bytes = file.readAll();
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decode(encoding, QStringConverter::Flag::Default);
    // The decoder works only when its result becomes a QString, so hasError() has a meaning only
    // after this line.
    const QString text = decode(bytes);
    if (decode.hasError())
        throw PackageFileError("The package file " + std::string(path) + " is not readable text");
    return text.toStdString();
}

} // namespace Platform::PackageFile
