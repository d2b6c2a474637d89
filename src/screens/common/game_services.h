// What the screens that offer the store's game service ask of it.
#pragma once

namespace UserInterface {

// Whether a screen should have a game-services button at all.
bool IsGameServiceOffered();
// Starts the sign-in, as every game-services button does before it opens its dialog.
void SignInToGameService();

}  // namespace UserInterface
