/*
 * Shows pages created by type name and goes back by creating the earlier page again from its name
 * and parameter. Navigate and GoBack both call create first and change the back stack only once it
 * has succeeded, then pass the new entry to display.
 */
#include "Platform/Frame.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace Platform {

Frame::Frame(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
}

bool Frame::Navigate(const std::string& pageTypeName, const QVariant& parameter) {
    Page* page = create(pageTypeName);
    if (!page)
        return false;
    // The first navigation has no page to return to and adds nothing. After A, B and C the stack
    // holds A and B; going back shows B and leaves A.
    if (current_.page)
        backStack_.push_back(Entry{current_.typeName, current_.parameter, nullptr});
    display(Entry{pageTypeName, parameter, page});
    return true;
}

bool Frame::GoBack() {
    if (backStack_.empty())
        return false;
    const Entry& previous = backStack_.back();
    Page* page = create(previous.typeName);
    if (!page)
        return false;
    // Copied before pop_back, which destroys the entry that previous refers to.
    Entry entry{previous.typeName, previous.parameter, page};
    backStack_.pop_back();
    display(std::move(entry));
    return true;
}

Page* Frame::create(const std::string& pageTypeName) {
    std::exception_ptr error;
    try {
        std::unique_ptr<UserControl> created = TypeRegistry::Default().Create(pageTypeName);
        if (auto* page = dynamic_cast<Page*>(created.get())) {
            created.release();
            return page;
        }
        throw std::invalid_argument(pageTypeName + " is not a page");
    } catch (...) {
        error = std::current_exception();
    }
    // Raised outside the try block, so that an exception from a handler is not taken for a failed
    // creation.
    NavigationFailed.Raise(this, NavigationFailedEventArgs{pageTypeName, error});
    return nullptr;
}

void Frame::display(Entry entry) {
    Page* old = current_.page;
    current_ = std::move(entry);
    Page* page = current_.page;
    page->frame_ = this;
    page->setParent(stack_);
    // The page is shown only after its arrival, so that it starts loading with its parameter in hand; the
    // old page may still be running the handler that navigated away.
    const auto finish = [this, page, old] {
        stack_->addWidget(page);
        stack_->setCurrentWidget(page);
        if (old) {
            stack_->removeWidget(old);
            old->deleteLater();
        }
    };
    try {
        page->OnNavigatedTo(current_.parameter);
    } catch (...) {
        // The page is already current, so it replaces the old one even when its arrival throws.
        finish();
        throw;
    }
    finish();
}

} // namespace Platform
