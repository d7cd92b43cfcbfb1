/*
 * Byte-wise helpers for NUL-terminated texts. The compare, search and count templates take a fold
 * function, so each case-sensitive helper and its case-folding twin share one body, differing only
 * in passing Unchanged or CharToLower. Count is built on repeated Find calls, and StrDup copies
 * through NewCopy into a new[] block.
 */
#include "engine/base/c_string.h"

#include <cstring>

namespace {

char Unchanged(char c) { return c; }

// Compares as signed bytes after mapping each through fold.
template <char (*Fold)(char)>
int Compare(const char* a, const char* b) {
    // Null a is checked first, so two null texts give 1.
    if (!a) return 1;
    if (!b) return -1;
    while (*a && Fold(*a) == Fold(*b)) {
        ++a;
        ++b;
    }
    // The loop stops at a's end or at the first folded mismatch, and a shorter b mismatches on its
    // terminator. StrCmp("ab", "ac") gives 'b' - 'c' = -1, and a byte above 127 counts as
    // negative, so it sorts before ASCII.
    return static_cast<signed char>(Fold(*a)) - static_cast<signed char>(Fold(*b));
}

template <char (*Fold)(char)>
bool MatchesAt(const char* text, const char* sub) {
    for (; *sub; ++text, ++sub) {
        if (!*text || Fold(*text) != Fold(*sub)) return false;
    }
    return true;
}

template <char (*Fold)(char)>
int Find(const char* text, const char* sub) {
    if (!text || !sub || !*sub) return -1;
    for (int i = 0; text[i]; ++i) {
        if (MatchesAt<Fold>(text + i, sub)) return i;
    }
    return -1;
}

template <char (*Fold)(char)>
int Count(const char* text, const char* sub) {
    if (!text || !sub || !*sub) return 0;
    const int subLength = StrLen(sub);
    int count = 0;
    for (int at = Find<Fold>(text, sub); at >= 0; at = Find<Fold>(text, sub)) {
        ++count;
        // Skipping past the whole match keeps counts non-overlapping: "aaaa" holds "aa" twice, not
        // three times.
        text += at + subLength;
    }
    return count;
}

char* NewCopy(const char* text, int length) {
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

}  // namespace

int StrLen(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

int StrCmp(const char* a, const char* b) { return Compare<Unchanged>(a, b); }
int StrICmp(const char* a, const char* b) { return Compare<CharToLower>(a, b); }

int StrFind(const char* text, const char* sub) { return Find<Unchanged>(text, sub); }
int StrIFind(const char* text, const char* sub) { return Find<CharToLower>(text, sub); }

int StrFindChar(const char* text, char c) {
    if (!text) return -1;
    for (int i = 0; text[i]; ++i) {
        if (text[i] == c) return i;
    }
    return -1;
}

int StrCount(const char* text, const char* sub) { return Count<Unchanged>(text, sub); }
int StrICount(const char* text, const char* sub) { return Count<CharToLower>(text, sub); }

void StrNCopy(char* dst, const char* src, int n) {
    if (!dst || !src) return;
    int i = 0;
    for (; i < n && src[i]; ++i) dst[i] = src[i];
    // When src has n or more characters the terminator lands at dst[n], so dst then needs n + 1
    // bytes.
    dst[i] = '\0';
}

char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void StrReverse(char* text) {
    // A null text has length 0, so j starts at -1 and nothing is touched; the middle character of
    // an odd-length text stays in place.
    for (int i = 0, j = StrLen(text) - 1; i < j; ++i, --j) {
        const char c = text[i];
        text[i] = text[j];
        text[j] = c;
    }
}

char* StrDup(const char* text) { return text ? NewCopy(text, StrLen(text)) : nullptr; }

const char* ArticleFor(const char* word) { return word && *word && std::strchr("aeiouAEIOU", *word) ? "an" : "a"; }
