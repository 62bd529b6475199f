// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/picture_box.h"

#include <QRect>
#include <QString>

// A command drawn as a picture: the shown control plus two hidden holders named after
// it, one with the raised picture ("Up") and one with the pressed picture ("Dn"). What
// the shown control displays is the button's state; it shares the holders' pictures.
class PictureButton : public PictureBox {
    Q_OBJECT
public:
    enum class PressMask { LeftOnly, AnyButton };

    struct Parts {
        QString name;
        QString upName;   // empty: name + "Up"
        QString downName; // empty: name + "Dn"
        QRect shown;      // twips, in the parent
        QRect up;
        QRect down;
        Picture raised;
        Picture pressed;
        QString word; // the accessible name
        PressMask mask = PressMask::LeftOnly;
    };

    explicit PictureButton(QWidget* parent = nullptr);

    // Makes the button and its two hidden holders in [parent].
    static PictureButton* create(QWidget* parent, const Parts& parts);

    PictureBox* raisedHolder() const { return up_; }
    PictureBox* pressedHolder() const { return down_; }
    PressMask pressMask() const { return mask_; }
    bool showsPressed() const;

    void showRaised();
    void showPressed();

    // Mouse positions in twips from the top-left of the inside area, against the outer
    // size in twips. The left edge counts as outside, the top edge as inside, and the
    // right and bottom edges as inside.
    static bool isInside(double x, double y, double width, double height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressesWith(Qt::MouseButton button) const;

    PictureBox* up_ = nullptr;
    PictureBox* down_ = nullptr;
    PressMask mask_ = PressMask::LeftOnly;
};
