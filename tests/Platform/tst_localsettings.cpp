/*
 * Checks named settings containers stored as sections of one INI file under XDG_CONFIG_HOME.
 * Create gives a container to write to, Find looks up one that already has a value, and both work
 * on the same file, so the cases write through one object and read through another. A new sandbox
 * is set up before each case and dropped after it. The last cases deal with the file's permissions
 * and with lookups that must not create it.
 */
#include "Platform/LocalSettings.h"

#include "tests/Settings/SettingsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using Platform::LocalSettingsContainer;
using Text = std::optional<std::string>;

class LocalSettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSupport::SettingsSandbox> sandbox_;

private Q_SLOTS:
    void init() { sandbox_ = std::make_unique<TestSupport::SettingsSandbox>(); }
    void cleanup() { sandbox_.reset(); }

    void containersLiveInOneFileOfTheXdgConfigFolder() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QCOMPARE(LocalSettingsContainer::FilePath(), config + QStringLiteral("/Tradeloom/Tradeloom.ini"));
        LocalSettingsContainer::Create("Tradeloom").SetValue("URL", "http://service");
        QVERIFY(QFile::exists(LocalSettingsContainer::FilePath()));
        // A container appears in the file as a section with its name.
        QVERIFY(TestSupport::SettingsSandbox::FileContents().contains("[Tradeloom]"));
    }

    void containerExistsFromItsFirstValue() {
        QVERIFY(!LocalSettingsContainer::Find("Tradeloom"));
        auto created = LocalSettingsContainer::Create("Tradeloom");
        // Create alone leaves nothing to find. The container comes into being with the first
        // SetValue, even when the value is empty as below.
        QVERIFY(!LocalSettingsContainer::Find("Tradeloom"));
        created.SetValue("User", "");
        const auto found = LocalSettingsContainer::Find("Tradeloom");
        QVERIFY(found);
        // The optional keeps two cases apart: a stored empty text comes back as a filled optional,
        // a key never written as an empty one.
        QCOMPARE(found->Value("User"), Text(""));
    }

    void missingKeyReadsAbsentAndEmptyValueReadsEmpty() {
        auto container = LocalSettingsContainer::Create("Tradeloom");
        container.SetValue("Pass", "");
        QCOMPARE(container.Value("Pass"), Text(""));
        QCOMPARE(container.Value("URL"), Text());
        // "Pass" was written in the first container, so the same key in another one still reads as
        // absent.
        QCOMPARE(LocalSettingsContainer::Create("Other").Value("Pass"), Text());
    }

    void containersKeepTheirOwnValues() {
        LocalSettingsContainer::Create("Tradeloom").SetValue("URL", "a");
        LocalSettingsContainer::Create("Other").SetValue("URL", "b");
        QCOMPARE(LocalSettingsContainer::Create("Tradeloom").Value("URL"), Text("a"));
        QCOMPARE(LocalSettingsContainer::Create("Other").Value("URL"), Text("b"));
    }

    void textComesBackUnchanged_data() {
        // These texts hold characters or spellings with a meaning in Qt's INI files, such as
        // separators, escapes and the @ prefix, or that could be altered by conversion: "042" read
        // as a number would lose its zero. They travel as UTF-8 bytes.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("blanks") << QByteArray("  two  blanks ");
        QTest::newRow("list separators") << QByteArray("a, b;c # d");
        QTest::newRow("quotes and backslash") << QByteArray("\"q\" 'x' \\n \\");
        QTest::newRow("line break") << QByteArray("first\nsecond");
        QTest::newRow("variant marker") << QByteArray("@Variant(x) @Invalid()");
        QTest::newRow("number and boolean") << QByteArray("042");
        QTest::newRow("non-ASCII") << QByteArray("Grüße, Ελλάδα, 東京");
        QTest::newRow("address") << QByteArray("https://host:8443/base/path?x=1&y=%20");
    }
    void textComesBackUnchanged() {
        QFETCH(QByteArray, text);
        LocalSettingsContainer::Create("Tradeloom").SetValue("URL", text.toStdString());
        // Without this step the value could be answered from memory, and a fault in writing or
        // parsing the file would go unnoticed.
        sandbox_->ReopenFromDisk();
        QCOMPARE(LocalSettingsContainer::Create("Tradeloom").Value("URL"), Text(text.toStdString()));
    }

    void writtenValueIsOnDiskAtOnce() {
        LocalSettingsContainer::Create("Tradeloom").SetValue("User", "admin");
        // The file is read right after SetValue, with no reopening or destruction in between that
        // could have flushed the value.
        QVERIFY(TestSupport::SettingsSandbox::FileContents().contains("User=admin"));
    }

    // The file may hold a password given in plain form.
    void fileIsReadableByItsOwnerOnly_data() {
        QTest::addColumn<bool>("existedOpen");
        QTest::newRow("created") << false;
        QTest::newRow("made readable by all before") << true;
    }
    void fileIsReadableByItsOwnerOnly() {
        QFETCH(bool, existedOpen);
        const QString path = LocalSettingsContainer::FilePath();
        if (existedOpen) {
            // QFile::open creates a file but not its folders, so the path is made first.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Tradeloom]\nPass=old-plain-pw\n");
            file.close();
            // Set explicitly, because the mode of a newly created file depends on the process's
            // umask.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther));
        }
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        LocalSettingsContainer::Create("Tradeloom").SetValue("URL", "http://a");
        // Qt reports the current user's rights in the User bits beside those of the owner. They
        // are masked out, so the comparison covers owner, group and others, and a single group or
        // other bit left over fails it.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
        // A second write may replace the file, so the permissions are checked again, and the first
        // value must still be there afterwards.
        LocalSettingsContainer::Create("Tradeloom").SetValue("User", "admin");
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
        QCOMPARE(LocalSettingsContainer::Create("Tradeloom").Value("URL"), Text("http://a"));
    }

    void fileFoundOpenToOthersIsMadePrivateWhenLookedUp_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("readable by all")
            << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // Here others have no access at all, but the group may read and write; that is enough to
        // require the change.
        QTest::newRow("writable by the group")
            << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    void fileFoundOpenToOthersIsMadePrivateWhenLookedUp() {
        QFETCH(int, mode);
        const QString path = LocalSettingsContainer::FilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Tradeloom]\nPass=old-plain-pw\n");
        file.close();
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(mode)));
        // Nothing is written in this case: the lookup by itself has to reduce the mode to reading
        // and writing by the owner.
        QVERIFY(LocalSettingsContainer::Find("Tradeloom"));
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // Changing the permissions must leave the content as it was, so the value placed in the
        // file by hand is still read.
        QCOMPARE(LocalSettingsContainer::Find("Tradeloom")->Value("Pass"), Text("old-plain-pw"));
    }

    void lookingUpWithoutAFileCreatesNone() {
        // A failed lookup returns an empty result and must not leave a file behind as a side
        // effect.
        QVERIFY(!LocalSettingsContainer::Find("Tradeloom"));
        QVERIFY(!QFileInfo::exists(LocalSettingsContainer::FilePath()));
    }
};

// Runs with a QCoreApplication, as no case needs a window, so no display is required.
QTEST_GUILESS_MAIN(LocalSettingsTest)
#include "tst_localsettings.moc"
