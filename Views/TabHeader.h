#pragma once

#include "DataModel/Types.h"
#include "Platform/Binding.h"
#include "Platform/DependencyProperty.h"
#include "Platform/UserControl.h"

#include <memory>

namespace Ui {
class TabHeader;
}

namespace Views {

// A tab's header: the icon of a glyph above a label. The control is its own data context: its markup
// binds the two properties of its own.
class TabHeader final : public Platform::UserControl, public Platform::DependencyObject {
public:
    TabHeader();
    ~TabHeader() override;

    static const Platform::DependencyProperty& GlyphProperty;
    static const Platform::DependencyProperty& LabelProperty;

    [[nodiscard]] Text Glyph() const;
    void setGlyph(const Text& value);
    [[nodiscard]] Text Label() const;
    void setLabel(const Text& value);

private:
    void showGlyph(const QVariant& glyph);

    std::unique_ptr<Ui::TabHeader> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views
