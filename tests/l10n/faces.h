#pragma once

// The faces the windows draw with in these tests: fonts-wine's, or, where
// ctest sets VANTOR_FACES=fallback, those a machine without fonts-wine
// falls back to, an empty folder standing in for fonts-wine's.

#include "ui/fonts.h"

#include <QFontInfo>
#include <QString>
#include <QTemporaryDir>

inline bool WithFallbackFaces()
{
    return qEnvironmentVariable("VANTOR_FACES") == QLatin1String("fallback");
}

// Registers the faces; returns the one the windows' ordinary text is then
// drawn in.
inline QString RegisterTestFaces(const QTemporaryDir &noWineFonts)
{
    if (WithFallbackFaces())
        RegisterProgramFonts(noWineFonts.path());
    else
        RegisterProgramFonts();
    return QFontInfo(ProgramFont(11)).family();
}

inline QString ExpectedFace()
{
    return WithFallbackFaces() ? QStringLiteral("DejaVu Sans") : QStringLiteral("Tahoma");
}
