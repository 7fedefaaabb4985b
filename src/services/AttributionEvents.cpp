/*
 * Forwards milestones to the attribution service; a plain event carries no parameters, while an
 * achieved level sends its two numbers as decimal text.
 */
#include "services/AttributionEvents.h"

#include "platform/AttributionService.h"

void AttributionEvents::SendAttributionEvent(const std::string& name) { AttributionService::Current().SendEvent(name, {}); }

void AttributionEvents::LogLevelAchieved(int level, int score) {
    AttributionService::Current().SendEvent("af_level_achieved",
                                            {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}
