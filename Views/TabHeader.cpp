/*
 * Implements a tab header whose glyph and label are kept as dependency properties and reach the
 * form's two widgets through bindings on the control itself. A setter stores the value, the
 * binding reads it back through the getter, and the result goes to showGlyph or to the label's
 * text.
 */
#include "Views/TabHeader.h"

#include "Platform/TypeRegistry.h"
#include "Views/Glyphs.h"
#include "ui_TabHeader.h"

namespace Views {

using Platform::Binding;
using Platform::Property;
using Platform::VariantTraits;

const Platform::DependencyProperty& TabHeader::GlyphProperty =
    Platform::DependencyProperty::Register("Glyph", Platform::TypeName<TabHeader>());
const Platform::DependencyProperty& TabHeader::LabelProperty =
    Platform::DependencyProperty::Register("Label", Platform::TypeName<TabHeader>());

TabHeader::TabHeader() : ui(std::make_unique<Ui::TabHeader>()) {
    ui->setupUi(this);
    // Its own data context, which it does not own: it is the control itself.
    const std::shared_ptr<Platform::INotifyPropertyChanged> self(std::shared_ptr<void>(),
                                                                 static_cast<DependencyObject*>(this));
    // The pointer has no owner, so it never deletes the control; an owning one would destroy an
    // object whose lifetime is managed elsewhere.
    Bindings = std::make_unique<Platform::BindingSet>(*this, self);
    // A target of its own instead of TextOf, because a glyph can end as a picture or as text.
    Platform::BindingTarget glyphTarget;
    glyphTarget.widget = ui->GlyphText;
    glyphTarget.apply = [this](const QVariant& glyph) { showGlyph(glyph); };
    glyphTarget.type = QMetaType::QString;
    Bindings->Add(Binding{"Glyph", Property([this] { return Glyph(); }), std::move(glyphTarget)});
    Bindings->Add(Binding{"Label", Property([this] { return Label(); }), Platform::TextOf(ui->LabelText)});
}

// Defaulted here, where Ui::TabHeader is a complete type, as its unique_ptr needs for the
// deletion.
TabHeader::~TabHeader() = default;

Text TabHeader::Glyph() const {
    return VariantTraits<Text>::From(GetValue(GlyphProperty)).value_or(Text());
}

void TabHeader::setGlyph(const Text& value) {
    SetValue(GlyphProperty, VariantTraits<Text>::To(value));
}

Text TabHeader::Label() const {
    return VariantTraits<Text>::From(GetValue(LabelProperty)).value_or(Text());
}

void TabHeader::setLabel(const Text& value) {
    SetValue(LabelProperty, VariantTraits<Text>::To(value));
}

void TabHeader::showGlyph(const QVariant& glyph) {
    const Text text = VariantTraits<Text>::From(glyph).value_or(Text());
    const QIcon icon = GlyphIcon(text);
    // A glyph without an icon is shown as its own characters. The pixmap takes the screen's pixel
    // ratio into account: at ratio 2, the 24 by 24 icon is drawn from up to 48 by 48 pixels.
    if (icon.isNull())
        ui->GlyphText->setText(QString::fromStdString(text.value_or("")));
    else
        ui->GlyphText->setPixmap(icon.pixmap(QSize(24, 24), devicePixelRatioF()));
}

} // namespace Views
