/*
 * Exposes the row's button list to the field visitor under "buttons".
 */
#include "shell/List_6_NoteLevel.h"

#include "platform/FieldVisitor.h"
#include "shell/ButtonLevel.h"

void List_6_NoteLevel::Fields(FieldVisitor& v) {
    v.Field("buttons", buttons);
}
