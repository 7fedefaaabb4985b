/*
 * Adds four scale factors, each 1 by default, to the fields Bird declares.
 */
#include "animals/BigBoi.h"

#include "platform/FieldVisitor.h"

void BigBoi::Fields(FieldVisitor& v) {
    Bird::Fields(v);
    v.Field("launchScale", launchScale);
    v.Field("group0Scale", group0Scale);
    v.Field("group1Scale", group1Scale);
    v.Field("group2Scale", group2Scale);
}
