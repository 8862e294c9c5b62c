#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// The yes/no and message popups. Each is added to its host at `POPUP_Z`, and goes with it. An
/// answer runs as the popup closes, so it may open the next.
namespace questions {

using Answer = std::function<void()>;

inline constexpr char BUTTON_SOUND[] = "Sounds/Public/button.mp3";
inline constexpr char CLOSE_SOUND[] = "Sounds/Public/pop_up_close.mp3";

/// `picture` asks the same for a child who can't read: "pic_map", "pic_skip" or "pic_exit".
/// Answers the popup, or null.
engine::Node* ask(engine::Node* host, const std::string& text, const std::string& picture,
                  Answer onYes, Answer onNo = {});
/// For too few gems, and for too few coins.
void offerMiniGames(engine::Node* host, Answer onYes);
void offerCoinShop(engine::Node* host, Answer onYes);
void tell(engine::Node* host, const std::string& text);

}  // namespace questions
