#include "platform/TweenManager.h"

void TweenManager::Advance(float, float) {}
void TweenManager::Clear() {}
