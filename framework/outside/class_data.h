#pragma once

/* How an outside snap-in names and pictures its classes and attributes. The console's own entries
 * can be changed in the same way. Texts are UTF-8. This header is C. */

#include "framework/outside/results.h"

/* A picture, valid until the console shuts down. */
typedef const struct QXABitmap* QXABITMAP;

/* A bitmap resource of a library; NULL if it has none of that name. */
QXA_API QXABITMAP QXALOADBITMAP(uint16_t instance, const char* name);

/* All that a class needs, or nothing. The class's name has fewer than 64 characters and the one to
 * show fewer than 254. The pictures are at most 16 by 16 pixels; the alias's may be 24 wide. */
QXA_API QXARESULT QXAADDCLASSDATA(const char* className, const char* displayName, QXABITMAP bitmap,
                                  QXABITMAP aliasBitmap, QXABITMAP readOnlyBitmap);
QXA_API QXARESULT QXAREMOVECLASSDATA(const char* className, QXABITMAP* bitmap,
                                     QXABITMAP* aliasBitmap, QXABITMAP* readOnlyBitmap);

/* The three pictures of a class, one by one. For a class without one, getting and removing give
 * the console's general picture and QXA_ERR_NO_SUCH_CLASS. */
QXA_API QXARESULT NAADDCLASSBITMAP(const char* className, QXABITMAP bitmap);
QXA_API QXARESULT QXAGETCLASSBITMAP(const char* className, QXABITMAP* bitmap);
QXA_API QXARESULT NAMODIFYCLASSBITMAP(const char* className, QXABITMAP* old, QXABITMAP bitmap);
QXA_API QXARESULT NAREMOVECLASSBITMAP(const char* className, QXABITMAP* old);

QXA_API QXARESULT NAADDCLASSALIASBITMAP(const char* className, QXABITMAP bitmap);
QXA_API QXARESULT QXAGETCLASSALIASBITMAP(const char* className, QXABITMAP* bitmap);
QXA_API QXARESULT NAMODIFYCLASSALIASBITMAP(const char* className, QXABITMAP* old, QXABITMAP bitmap);
QXA_API QXARESULT NAREMOVECLASSALIASBITMAP(const char* className, QXABITMAP* old);

QXA_API QXARESULT NAADDCLASSREADONLYBITMAP(const char* className, QXABITMAP bitmap);
QXA_API QXARESULT QXAGETCLASSREADONLYBITMAP(const char* className, QXABITMAP* bitmap);
QXA_API QXARESULT NAMODIFYCLASSREADONLYBITMAP(const char* className, QXABITMAP* old,
                                              QXABITMAP bitmap);
QXA_API QXARESULT NAREMOVECLASSREADONLYBITMAP(const char* className, QXABITMAP* old);

/* The names to show. A buffer needs two bytes more than the text; in a smaller one the text is cut
 * between characters, and the answer is QXA_ERR_TEXT_CUT. */
QXA_API QXARESULT NAADDCLASSNAMETRANSLATION(const char* className, const char* displayName);
QXA_API QXARESULT QXAGETTRANSLATEDCLASSNAME(const char* className, char* buffer, int size);
QXA_API QXARESULT NAMODIFYCLASSNAMETRANSLATION(const char* className, const char* displayName);
QXA_API QXARESULT NAREMOVECLASSNAMETRANSLATION(const char* className);

/* With a NULL or empty class, an attribute's name holds in every class that has no other for it. */
QXA_API QXARESULT QXAADDPROPERTYNAMETRANSLATION(const char* property, const char* className,
                                                const char* displayName);
QXA_API QXARESULT QXAGETTRANSLATEDPROPERTYNAME(const char* property, const char* className,
                                               char* buffer, int size);
QXA_API QXARESULT NAMODIFYPROPERTYNAMETRANSLATION(const char* property, const char* className,
                                                  const char* displayName);
QXA_API QXARESULT QXAREMOVEPROPERTYNAMETRANSLATION(const char* property, const char* className);

/* Reports a failed assertion, and lets the user end the program, stop in a debugger, or go on. */
QXA_API void _Assert(const char* file, unsigned line);
