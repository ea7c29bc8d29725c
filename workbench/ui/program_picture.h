// The program's picture: a map sheet with its graticule, a trig pillar and
// the program's name, drawn at any size.
#pragma once

class QPainter;
class QRect;

namespace tessaro {

void DrawProgramPicture(QPainter& p, const QRect& r);

}  // namespace tessaro
