// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_clip.h"

void PictureClip::setColumns(int columns) {
    if (columns >= 1)
        columns_ = columns;
}

void PictureClip::setRows(int rows) {
    if (rows >= 1)
        rows_ = rows;
}

Picture PictureClip::graphicCell(int index) const {
    if (picture_.isNull() || index < 0 || index >= columns_ * rows_)
        return {};
    // Cells need not be whole pixels when the size does not divide evenly.
    const QSizeF whole(picture_.size());
    const QSizeF cell(whole.width() / columns_, whole.height() / rows_);
    const int column = index % columns_;
    const int row = index / columns_;
    return picture_.part(QRectF(QPointF(column * cell.width(), row * cell.height()), cell));
}
