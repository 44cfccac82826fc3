/*
 * Translates a stored mask into Qt's syntax and works out which shown characters are literals.
 * Parsing splits off the save and blank fields, then walks the body once, building the Qt mask and
 * a position map side by side. Case switches and escape signs go into the Qt mask only, so the
 * map's indexes match the shown text, on which MaskedText relies.
 */
#include "vcl/controls/edit_mask.h"

namespace vcl {
namespace {

// Stored mask code -> Qt mask code, for the input positions.
QChar QtCode(QChar code) {
  switch (code.unicode()) {
    case '0':
      return '9';
    case '9':
      return '0';
    case '#':
      return '#';
    case 'L':
      return 'A';
    case 'l':
      return 'a';
    case 'A':
      return 'N';
    case 'a':
      return 'n';
    case 'C':
      return 'X';
    case 'c':
      return 'x';
    default:
      // A null character tells the parser that the code is no input position.
      return QChar();
  }
}

bool IsQtSpecial(QChar c) {
  return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

}  // namespace

EditMask ParseEditMask(const QString& mask) {
  EditMask result;
  // The fields are split at the last two ';' (the mask itself may hold an escaped one).
  QString body = mask;
  QString save;
  QString blank;
  const qsizetype last = mask.lastIndexOf(';');
  if (last >= 0) {
    const qsizetype before = mask.lastIndexOf(';', last - 1);
    if (before >= 0 && (before == 0 || mask[before - 1] != '\\')) {
      body = mask.left(before);
      save = mask.mid(before + 1, last - before - 1);
      blank = mask.mid(last + 1);
    } else {
      body = mask.left(last);
      save = mask.mid(last + 1);
    }
  }
  // Only an explicit "0" drops the literals; a missing or empty field keeps them.
  result.saveLiterals = save != QLatin1String("0");
  if (!blank.isEmpty()) result.blank = blank.at(0);

  for (qsizetype i = 0; i < body.size(); ++i) {
    const QChar c = body[i];
    if (c == '\\' && i + 1 < body.size()) {
      const QChar literal = body[++i];
      result.qtMask += IsQtSpecial(literal) ? QString('\\') + literal : QString(literal);
      result.literalPositions += 'L';
    } else if (c == '>' || c == '<') {
      // "<>" ends case conversion, which Qt writes as '!'; a single '<' or '>' means the same in
      // both.
      if (c == '<' && i + 1 < body.size() && body[i + 1] == '>') {
        result.qtMask += '!';
        ++i;
      } else {
        result.qtMask += c;
      }
    } else if (c == '!') {
      // Leading blanks trimmed: no Qt counterpart, and no position of its own.
    } else if (QChar code = QtCode(c); !code.isNull()) {
      result.qtMask += code;
      result.literalPositions += '.';
    } else {
      // A letter such as 'H' is plain text in the stored mask but a code in Qt, so it gets a
      // backslash.
      result.qtMask += IsQtSpecial(c) ? QString('\\') + c : QString(c);
      result.literalPositions += 'L';
    }
  }
  result.qtMask += ';';
  result.qtMask += result.blank;
  return result;
}

QString MaskedText(const EditMask& mask, const QString& shown) {
  if (mask.saveLiterals) return shown;
  QString text;
  for (qsizetype i = 0; i < shown.size() && i < mask.literalPositions.size(); ++i) {
    // For "00/00;0;_" the map is "..L..", so "12/3_" gives "123_": the slash goes, the blank
    // stays.
    if (mask.literalPositions[i] == '.') text += shown[i];
  }
  return text;
}

}  // namespace vcl
