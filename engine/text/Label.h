#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// A node that shows UTF-8 text, in lines divided by '\n'. It is anchored at its centre, and its
/// content size follows the text at once.
class Label : public Node {
public:
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setAlignment(TextAlign alignment);
    TextAlign getAlignment() const { return _alignment; }

protected:
    Label(std::string text, TextAlign alignment);

    /// Arranges the text anew and sets the content size.
    virtual void layOut() = 0;
    /// The share of a line's spare width that lies to its left.
    float leftShare() const;

private:
    std::string _text;
    TextAlign _alignment;
};

}  // namespace engine
