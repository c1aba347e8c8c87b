// Menu items, submenus and the update before a menu shows.
#include "platform/panelo/Menu.h"

namespace penloom::platform::panelo {

std::shared_ptr<MenuItem> MenuItem::separatorItem() {
    // A separator has no title or action and is disabled, so perform refuses it and itemWithTitle
    // skips it.
    auto item = std::make_shared<MenuItem>(std::string(), nullptr);
    item->isSeparator_ = true;
    item->isEnabled = false;
    return item;
}

void MenuItem::setSubmenu(std::shared_ptr<Menu> submenu) {
    // The old submenu loses its back link first, so it stops naming this item's menu as its
    // supermenu.
    if (submenu_) submenu_->supermenu_.reset();
    submenu_ = std::move(submenu);
    // menu_ is empty until the item is added to a menu, and addItem sets the supermenu link again
    // then.
    if (submenu_) submenu_->supermenu_ = menu_;
}

bool MenuItem::perform() {
    if (!isEnabled || !action) return false;
    action(shared_from_this());
    return true;
}

void Menu::addItem(std::shared_ptr<MenuItem> item) {
    item->menu_ = weak_from_this();
    if (item->submenu_) item->submenu_->supermenu_ = weak_from_this();
    items_.push_back(std::move(item));
}

void Menu::setItems(std::vector<std::shared_ptr<MenuItem>> items) {
    for (const auto& old : items_) old->menu_.reset();
    items_.clear();
    for (auto& item : items) addItem(std::move(item));
}

void Menu::update(std::uint64_t flags) {
    if (std::shared_ptr<MenuDelegate> updater = delegate.lock()) updater->updateMenu(*this, nullptr, flags);
}

std::shared_ptr<MenuItem> Menu::itemWithTitle(const std::string& wanted) const {
    for (const auto& item : items_) {
        if (!item->isSeparatorItem() && item->title == wanted) return item;
    }
    // Items at this level are all checked before any submenu, so a shallow match wins over a
    // deeper one.
    for (const auto& item : items_) {
        if (!item->submenu()) continue;
        if (auto found = item->submenu()->itemWithTitle(wanted)) return found;
    }
    return nullptr;
}

}  // namespace penloom::platform::panelo
