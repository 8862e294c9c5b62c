#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What the two kinds of text share: a widget as large as the label that it shows.
class LabelWidget : public Widget {
public:
    void setText(const std::string& text);
    const std::string& getText() const { return _label->getString(); }
    void setAlignment(TextAlign alignment) { _label->setAlignment(alignment); }

protected:
    explicit LabelWidget(Label* label);

    Label& getLabel() const { return *_label; }
    void takeLabelSize() { Widget::setContentSize(_label->getContentSize()); }

private:
    Ptr<Label> _label;
};

}  // namespace engine
