/*
 * Builds the yes/no and message popups from two layouts. Each public function goes through open,
 * which creates the popup, wires its callbacks and adds it to the host, and then through write,
 * choose or both to fill it in. Those two accept null, so a layout that fails to load shows
 * nothing and needs no check in the callers.
 */
#include "Classes/framework/Questions.h"

#include <memory>

#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "engine/ui/Text.h"

using namespaceWz::CoverLayer;
using namespaceWz::WzPopups;

namespace questions {
namespace {

constexpr char QUESTION_LAYOUT[] = "UI/levelpopup_textyesorno.ExportJson";
constexpr char MESSAGE_LAYOUT[] = "UI/levelpopup_textok.ExportJson";
constexpr char NEEDS_GEMS[] = "text_1";
constexpr char NEEDS_COINS[] = "text_2";

WzPopups* open(Node* host, const char* layout, Answer onYes = {}, Answer onNo = {}) {
    // Shared by both callbacks: a button stores its name here, and the close callback reads it
    // later. A popup closed without a button leaves it empty, which counts as a no.
    const auto pressed = std::make_shared<std::string>();
    auto* popup = WzPopups::create(layout, [pressed](Widget* button) {
        playSound(BUTTON_SOUND);
        *pressed = button->getName();
    });
    if (!popup) return nullptr;
    // Copies the answers, because open has returned by the time the popup closes. An empty answer
    // is skipped, so tell can leave out both.
    popup->setCloseCallback([=](CoverLayer*) {
        const Answer& answer = *pressed == "btn_yes" ? onYes : onNo;
        if (answer) answer();
    });
    host->addChild(popup, XkLayer::POPUP_Z);
    return popup;
}

/// Shows just one of the layout's ways of asking.
void choose(const WzPopups* popup, const std::string& chosen) {
    if (!popup) return;
    // Hiding has to come first, since the chosen widget may be one of these three and is shown
    // again below.
    for (const char* name : {NEEDS_GEMS, NEEDS_COINS, "pic_question"}) {
        if (auto* widget = popup->findUIChildByName(name)) widget->setVisible(false);
    }
    if (auto* widget = popup->findUIChildByName(chosen)) widget->setVisible(true);
}

void write(const WzPopups* popup, const std::string& text) {
    if (auto* widget = popup ? popup->findUIChildByName<Text>("text") : nullptr) {
        widget->setText(text);
    }
}

}  // namespace

Node* ask(Node* host, const std::string& text, const std::string& picture, Answer onYes,
          Answer onNo) {
    auto* popup = open(host, QUESTION_LAYOUT, std::move(onYes), std::move(onNo));
    write(popup, text);
    choose(popup, picture);
    return popup;
}

void offerMiniGames(Node* host, Answer onYes) {
    choose(open(host, QUESTION_LAYOUT, std::move(onYes)), NEEDS_GEMS);
}

void offerCoinShop(Node* host, Answer onYes) {
    choose(open(host, QUESTION_LAYOUT, std::move(onYes)), NEEDS_COINS);
}

void tell(Node* host, const std::string& text) {
    write(open(host, MESSAGE_LAYOUT), text);
}

}  // namespace questions
