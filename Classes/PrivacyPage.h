#pragma once

/// Shows the page at the build setting QUILLDALE_PRIVACY_ADDRESS.
void openPrivacyPage();
