// Menus of the window toolkit: a titled list of items (entries with a title
// and an action, separators, submenus), a delegate the menu system asks to
// bring a menu up to date before it shows, and the item titles of a pop-up
// menu shown by a view. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/panelo/Event.h"

namespace penloom::platform::panelo {

class Menu;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    using Action = std::function<void(const std::shared_ptr<MenuItem>& sender)>;

    MenuItem(std::string title, Action action, std::string keyEquivalent = {})
        : title(std::move(title)), action(std::move(action)), keyEquivalent(std::move(keyEquivalent)) {}
    static std::shared_ptr<MenuItem> separatorItem();

    std::string title;
    Action action;
    std::string keyEquivalent;
    bool isEnabled = true;
    std::int64_t tag = 0;

    bool isSeparatorItem() const { return isSeparator_; }
    // The menu that lists this item.
    std::shared_ptr<Menu> menu() const { return menu_.lock(); }
    const std::shared_ptr<Menu>& submenu() const { return submenu_; }
    void setSubmenu(std::shared_ptr<Menu> submenu);

    // What a click on the item does: its action, when it is enabled and has one.
    bool perform();

private:
    friend class Menu;
    bool isSeparator_ = false;
    std::weak_ptr<Menu> menu_;
    std::shared_ptr<Menu> submenu_;
};

class MenuDelegate {
public:
    virtual ~MenuDelegate() = default;
    // Asked before the menu shows; answers whether to go on updating.
    virtual bool updateMenu(Menu& menu, const Event* event, std::uint64_t flags) = 0;
};

class Menu : public std::enable_shared_from_this<Menu> {
public:
    // Bits of propertiesToUpdate.
    static constexpr std::uint64_t kPropertyTitles = 1u << 0;

    Menu() = default;
    explicit Menu(std::string title) : title(std::move(title)) {}
    virtual ~Menu() = default;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    std::string title;
    // The titles of a pop-up menu that a view offers as a list of choices.
    std::vector<std::string> itemTitles;
    std::weak_ptr<MenuDelegate> delegate;
    std::uint64_t propertiesToUpdate = kPropertyTitles;

    const std::vector<std::shared_ptr<MenuItem>>& itemArray() const { return items_; }
    void addItem(std::shared_ptr<MenuItem> item);
    void setItems(std::vector<std::shared_ptr<MenuItem>> items);
    // The menu whose item has this menu as its submenu.
    std::shared_ptr<Menu> supermenu() const { return supermenu_.lock(); }

    // What the menu system does before showing the menu: asks the delegate
    // to update it.
    void update(std::uint64_t flags = 0);
    // The first item with this title, searched through the submenus too.
    std::shared_ptr<MenuItem> itemWithTitle(const std::string& title) const;

private:
    friend class MenuItem;
    std::vector<std::shared_ptr<MenuItem>> items_;
    std::weak_ptr<Menu> supermenu_;
};

}  // namespace penloom::platform::panelo
