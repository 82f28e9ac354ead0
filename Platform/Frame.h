#pragma once

#include "Platform/Event.h"
#include "Platform/Page.h"
#include "Platform/TypeRegistry.h"

#include <QVariant>
#include <QWidget>

#include <exception>
#include <string>
#include <vector>

class QStackedWidget;

namespace Platform {

struct NavigationFailedEventArgs {
    std::string SourcePageType; // the full type name
    std::exception_ptr Exception;
};

// Shows one page at a time and keeps the way back. Every navigation, new or back, creates its page anew
// from the default type registry; the back stack holds type names and parameters only.
class Frame : public QWidget {
public:
    explicit Frame(QWidget* parent = nullptr);

    // False when the page cannot be created (no such type, not a page, or its creation threw):
    // NavigationFailed is raised and the frame stays as it was. What a handler throws reaches the caller.
    bool Navigate(const std::string& pageTypeName, const QVariant& parameter = {});
    template <class P> bool Navigate(const QVariant& parameter = {}) {
        return Navigate(TypeName<P>(), parameter);
    }

    // Returns to the previous entry of the back stack; false when there is none or it fails as above.
    bool GoBack();
    [[nodiscard]] bool CanGoBack() const { return !backStack_.empty(); }
    [[nodiscard]] std::size_t BackStackDepth() const { return backStack_.size(); }

    // The page shown; nullptr before the first navigation.
    [[nodiscard]] Page* Content() const { return current_.page; }
    [[nodiscard]] const std::string& CurrentPageType() const { return current_.typeName; }

    Event<Frame*, const NavigationFailedEventArgs&> NavigationFailed;

private:
    struct Entry {
        std::string typeName;
        QVariant parameter;
        Page* page = nullptr;
    };

    Page* create(const std::string& pageTypeName);
    void display(Entry entry);

    QStackedWidget* stack_;
    Entry current_;
    std::vector<Entry> backStack_;
};

} // namespace Platform
