/*
 * Adds the click sound to the presses of the button on the same object, doing nothing when there
 * is no button or audio manager.
 */
#include "shell/PlayAudioClick.h"

#include "platform/Button.h"
#include "services/AudioManager.h"

void PlayAudioClick::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { PlayClick(); });
}

void PlayAudioClick::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
}
