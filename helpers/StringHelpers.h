#pragma once
// Text helpers shared by the job window: delimited fields, byte cuts that never split a double-byte
// character, the "::" path tokenizer, a check of typed text, the program folder, the resource
// language suffix of file names and a few fixed texts. Texts are code page 932 bytes.

#include "platform/base/afx.h"

// The field with that index (from 0) of text whose fields are separated by separator; an empty text
// when text has fewer separators than index. An empty field (two separators in a row) is empty.
CString GetDelimitedField(const CString& text, int index, char separator);
// The field trimmed of single-byte white space, read with atoi; 0 for an empty field.
int GetDelimitedFieldInt(const CString& text, int index, char separator);
// 0 for an empty text, else 1 + the number of commas (a trailing comma counts an empty last field).
int CountCommaFields(const CString& text);
// text cut to maxBytes bytes without splitting a double-byte character; empty for maxBytes <= 0.
CString TruncateDbcsSafe(const CString& text, int maxBytes);
// TRUE when the byte at position starts a double-byte character (judged from the start of text).
BOOL IsDbcsLeadByteAt(const CString& text, int position);

// Removes the first token of text and answers it. Leading separators are dropped; a separator
// preceded by an odd number of backslashes is escaped and does not end the token. In the token an
// escaped separator becomes the separator and a doubled backslash one backslash. Without a further
// separator the rest of text is answered as it stands and text becomes empty.
CString CutFirstToken(CString& text, LPCTSTR separator);

// The message to show for typed text (message 10012 with minLength, or 18536 for a byte outside
// printable ASCII), or an empty text when it is acceptable. maxLength is kept by the edit's limit.
CString ValidateInputText(const CString& text, int minLength, int maxLength, BOOL allowEmpty);

// The folder of the running program followed by name; empty when the program path is unknown.
CString MakeModuleFolderPath(LPCTSTR name);
// When the resources come from a module other than the program whose name is the program's name
// plus a suffix (the English set "ENU"), that suffix is appended to the base name of path.
void AdjustPathToResourceFolder(CString& path);

// "する" / "しない".
CString GetOnOffText(BOOL on);
// "表紙へ印刷する" / "表紙への印刷はしない".
CString GetCoverPrintText(BOOL on);
// prefix + label without full-width colons + " : " + value (a leaf line of the settings tree).
CString FormatLabelValueText(const CString& prefix, const CString& label, const CString& value);
