#pragma once

#include <string>

#include "Classes/libs/qob_extends/XkLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CheckBox.h"

namespace namespaceWz {

/// A layer that shows a layout, and hears all its buttons and check boxes through two callbacks.
class WzWidgetLayer : public XkLayer {
public:
    virtual bool initWithFile(const std::string& path);
    virtual bool initAsync();
    /// Tell the senders apart by their names.
    virtual void uiButtonCallback(Widget* sender, TouchEventType type) = 0;
    virtual void uiCheckboxCallback(CheckBox* sender, CheckBoxEventType type) = 0;

    /// Adds the layout to the UI sub-layer. It becomes the UI root; an earlier one stays on screen.
    bool initWidget(const std::string& path);
    /// Binds the buttons and check boxes below the widget to the two callbacks.
    void addAllUIEvents(Widget* widget);
    /// Shows the picture at the centre of the design area, in place of any earlier one.
    void setBackground(const std::string& path);

    Widget* getUIRoot() const { return _uiRoot; }
    /// The first node of that name at or below the UI root; null unless it is a T.
    template <class T = Widget>
    T* findUIChildByName(std::string_view name) const {
        return _uiRoot ? dynamic_cast<T*>(_uiRoot->findByName(name)) : nullptr;
    }

protected:
    Weak<Widget> _uiRoot;
    Weak<Sprite> _background;

private:
    void bind(Widget* widget);
};

}  // namespace namespaceWz
