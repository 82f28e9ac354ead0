#include "Views/TabHeader.h"

#include "Views/Glyphs.h"
#include "ui_TabHeader.h"

namespace Views {

TabHeader::TabHeader() : ui(std::make_unique<Ui::TabHeader>()) {
    ui->setupUi(this);
}

TabHeader::~TabHeader() = default;

void TabHeader::setGlyph(Text value) {
    glyph_ = std::move(value);
    const QIcon icon = GlyphIcon(glyph_);
    if (icon.isNull())
        ui->GlyphText->setText(QString::fromStdString(glyph_.value_or("")));
    else
        ui->GlyphText->setPixmap(icon.pixmap(QSize(24, 24), devicePixelRatioF()));
}

void TabHeader::setLabel(Text value) {
    label_ = std::move(value);
    ui->LabelText->setText(QString::fromStdString(label_.value_or("")));
}

} // namespace Views
