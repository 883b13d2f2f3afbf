#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace common {

// A panel or dialog made the first time it is shown, not at start-up. The
// window gives the recipe once (build it, place it, connect it); `get()` makes
// it on the first call, `created()` stays null until then. Code that only
// updates a panel (a refresh after a model change) asks `created()`: a panel
// never shown has nothing to update, and it reads the model when it is made.
// The widget belongs to its Qt parent; a deleted one is made again.
template <typename Widget>
class LazyWidget {
public:
    using Maker = std::function<Widget*()>;

    LazyWidget() = default;
    explicit LazyWidget(Maker make) : m_make(std::move(make)) {}
    void setMaker(Maker make) { m_make = std::move(make); }

    Widget* get()
    {
        if (!m_widget)
            m_widget = m_make();
        return m_widget;
    }
    Widget* created() const { return m_widget; }
    // Shown on screen now (never true before it is made).
    bool isVisible() const { return m_widget && m_widget->isVisible(); }

private:
    Maker m_make;
    QPointer<Widget> m_widget;
};

}  // namespace common
