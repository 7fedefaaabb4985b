/*
 * Passes the point value to the field visitor as "points".
 */
#include "world/PointIdentify.h"

#include "platform/FieldVisitor.h"

void PointIdentify::Fields(FieldVisitor& v) { v.Field("points", points); }
