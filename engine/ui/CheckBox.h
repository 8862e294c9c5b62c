#pragma once

#include "engine/ui/Control.h"

namespace engine {

enum class CheckBoxEventType { Selected, Unselected };

/// A control that each tap turns on or off.
class CheckBox : public Control {
public:
    using ChangeHandler = std::function<void(CheckBox* sender, CheckBoxEventType)>;

    static CheckBox* create();

    /// Raises no event.
    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    void setChangeHandler(ChangeHandler handler) { _changeHandler = std::move(handler); }
    /// Drawn over the normal picture, centred and at its own size, while it is selected.
    void setSelectedPicture(SpriteFrame* frame) { _selectedPicture = frame; }

protected:
    void onTapped() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    ChangeHandler _changeHandler;
    Ptr<SpriteFrame> _selectedPicture;
    bool _selected = false;
};

}  // namespace engine
