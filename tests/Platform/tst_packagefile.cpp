#include "Platform/PackageFile.h"
#include "Platform/ResourceLoader.h"

#include <QTest>

class PackageFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheWholeTextInItsEncoding_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("backslashes") << "Assets\\Test\\Utf8.txt";
        QTest::newRow("slashes") << "Assets/Test/Utf8.txt";
        QTest::newRow("leading separator") << "\\Assets\\Test\\Utf8.txt";
        QTest::newRow("UTF-8 byte-order mark") << "Assets\\Test\\Utf8Bom.txt";
        QTest::newRow("UTF-16 byte-order mark") << "Assets\\Test\\Utf16Bom.txt";
    }
    void readsTheWholeTextInItsEncoding() {
        QFETCH(QString, path);
        QCOMPARE(Platform::PackageFile::ReadText(path.toStdString()), std::string("Grüße\nzweite Zeile\n"));
    }

    void unreadableFileIsAnError_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "Assets\\Missing.txt";
        QTest::newRow("a folder") << "Assets\\Test";
        QTest::newRow("a file outside the package") << "/etc/hostname";
        QTest::newRow("not UTF-8") << "Assets\\Test\\Latin1.txt";
    }
    void unreadableFileIsAnError() {
        QFETCH(QString, path);
        QVERIFY_THROWS_EXCEPTION(Platform::PackageFileError,
                                 (void)Platform::PackageFile::ReadText(path.toStdString()));
    }

    void programsOwnAssetsAreInThePackage() {
        QVERIFY(!Platform::PackageFile::ReadText("Assets\\Strings.json").empty());
    }

    void stringsAreFoundByKey() {
        const Platform::ResourceLoader strings;
        QVERIFY(!strings.GetString(QStringLiteral("SettingsSaved")).isEmpty());
        QVERIFY(!strings.GetString(QStringLiteral("SettingsSavedTitle")).isEmpty());
        QCOMPARE(strings.GetString(QStringLiteral("NoSuchKey")), QString());
        QCOMPARE(strings.GetString(QStringLiteral("settingssaved")), QString());
    }
};

QTEST_MAIN(PackageFileTest)
#include "tst_packagefile.moc"
