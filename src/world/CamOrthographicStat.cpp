/*
 * Hands both values of a camera move's end to a visitor.
 */
#include "world/CamOrthographicStat.h"

#include "platform/FieldVisitor.h"

void CamOrthographicStat::Fields(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("camPosition", camPosition);
}
