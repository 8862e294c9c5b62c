/*
 * Hands the privacy page's address to the platform to open.
 */
#include "Classes/PrivacyPage.h"

#include "engine/scene/Application.h"

void openPrivacyPage() {
    engine::Application::openPage(PRIVACY_ADDRESS);
}
