#include "Views/Glyphs.h"

#include "ViewModels/MainPageViewModel.h"

#include <QHash>
#include <QString>

namespace Views {

QIcon GlyphIcon(const Text& glyph) {
    // Built once: a list view asks for an entry's icon on every paint.
    static const QHash<QString, QIcon> icons = [] {
        QHash<QString, QIcon> drawn;
        const auto add = [&drawn](char16_t glyph, const char* file) {
            drawn.insert(QString(QChar(glyph)),
                         QIcon(QStringLiteral(":/Assets/Icons/") + QLatin1String(file)));
        };
        add(MainPageViewModel::StartGlyph, "Start.svg");
        add(MainPageViewModel::SettingsGlyph, "Settings.svg");
        add(MainPageViewModel::StoreGlyph, "Store.svg");
        add(MainPageViewModel::WizardGlyph, "Wizard.svg");
        return drawn;
    }();
    return glyph ? icons.value(QString::fromStdString(*glyph)) : QIcon();
}

} // namespace Views
