/*
 * Checks the tab header's Glyph and Label properties at two levels: their registration, once for
 * the class, and the values, which each header object keeps for itself. A changed value raises
 * PropertyChanged and reaches the labels in the control's markup.
 */
#include "Views/Glyphs.h"
#include "Views/TabHeader.h"

#include "Platform/TypeRegistry.h"

#include <QLabel>
#include <QTest>

#include <stdexcept>

class TabHeaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void propertiesAreRegisteredOnceForTheClass() {
        const std::string owner = Platform::TypeName<Views::TabHeader>();
        QCOMPARE(owner, std::string("Views::TabHeader"));
        QCOMPARE(Views::TabHeader::GlyphProperty.Name(), std::string("Glyph"));
        QCOMPARE(Views::TabHeader::LabelProperty.Name(), std::string("Label"));
        QCOMPARE(Views::TabHeader::GlyphProperty.OwnerType(), owner);
        QCOMPARE(Platform::DependencyProperty::Find(owner, "Glyph"), &Views::TabHeader::GlyphProperty);
        QCOMPARE(Platform::DependencyProperty::Find(owner, "Label"), &Views::TabHeader::LabelProperty);
        // A lookup needs the owner as well as the name; another owner finds nothing.
        QCOMPARE(Platform::DependencyProperty::Find("Views::Other", "Label"), nullptr);
        // The pair of name and owner is taken already, so a second registration throws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Platform::DependencyProperty::Register("Label", owner));
    }

    void eachHeaderKeepsItsOwnValuesAndShowsThem() {
        Views::TabHeader first;
        Views::TabHeader second;
        QCOMPARE(first.Glyph(), Text());
        QCOMPARE(first.Label(), Text());
        std::vector<std::string> raised;
        first.PropertyChanged.Subscribe([&](const void* sender, const std::optional<std::string>& name) {
            // The sender is the address of the DependencyObject part, which can differ from that
            // of the whole header, hence the cast first.
            QCOMPARE(sender, static_cast<const void*>(static_cast<Platform::DependencyObject*>(&first)));
            raised.push_back(name.value_or(""));
        });
        first.setLabel("Filters");
        // Setting an equal value raises nothing, so the list below holds one entry.
        first.setLabel("Filters");
        second.setLabel("Attributes");
        QCOMPARE(raised, std::vector<std::string>{"Label"});
        QCOMPARE(first.Label(), Text("Filters"));
        QCOMPARE(second.Label(), Text("Attributes"));
        QCOMPARE(first.GetValue(Views::TabHeader::LabelProperty).toString(), QStringLiteral("Filters"));

        // Its markup binds the control's own properties, from its first showing on.
        const std::string glyph = QString(QChar(0xE719)).toStdString();
        first.setGlyph(glyph);
        first.show();
        auto* label = first.findChild<QLabel*>("LabelText");
        auto* icon = first.findChild<QLabel*>("GlyphText");
        QCOMPARE(label->text(), QStringLiteral("Filters"));
        // This character is drawn as a picture, whereas the plain letter A further down appears as
        // text.
        QVERIFY(!icon->pixmap().isNull());
        first.setLabel("Orders");
        QCOMPARE(label->text(), QStringLiteral("Orders"));
        first.setLabel(std::nullopt);
        QCOMPARE(label->text(), QString());
        first.setGlyph("A");
        QCOMPARE(icon->text(), QStringLiteral("A"));
        QCOMPARE(raised, (std::vector<std::string>{"Label", "Glyph", "Label", "Label", "Glyph"}));
    }
};

QTEST_MAIN(TabHeaderTest)
#include "tst_tabheader.moc"
