#pragma once

#include "DataModel/Types.h"
#include "Platform/UserControl.h"

#include <memory>

namespace Ui {
class TabHeader;
}

namespace Views {

// A tab's header: the icon of a glyph above a label.
class TabHeader final : public Platform::UserControl {
public:
    TabHeader();
    ~TabHeader() override;

    [[nodiscard]] const Text& Glyph() const { return glyph_; }
    void setGlyph(Text value);
    [[nodiscard]] const Text& Label() const { return label_; }
    void setLabel(Text value);

private:
    std::unique_ptr<Ui::TabHeader> ui;
    Text glyph_;
    Text label_;
};

} // namespace Views
