// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/accessible_caption.h"

#include <QHash>
#include <QLabel>

// A label that keeps the caption the program wrote; text() is what is shown.
// Transparent, and plain text: a "<" in a caption is just a "<".
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Shows "W" as "Ω"; the accessible name follows the shown text.
    bool symbolFace() const { return symbolFace_; }
    void setSymbolFace(bool on);
    // Shows "&&" as one "&" and drops a lone "&", as captions with access keys are written.
    bool usesMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool on);
    void setTextColour(const QColor& colour);
    // Opaque in that colour; an invalid colour makes the label transparent again.
    void setBackColour(const QColor& colour);

    // How assistive technology reads the label: as text, as a link that a click follows,
    // or not at all, for the copy of another label's text drawn behind it as a shadow.
    enum class Reading { Text, Link, Shadow };
    Reading reading() const { return reading_; }
    void setReading(Reading reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCaption();
    bool inkMissedBy(const QRegion& region) const;
    bool drawsOneLine(const QString& shown) const;
    void knowMetrics() const;
    // The columns of the contents the text can put ink in, over their height.
    QRect textColumns(const QString& shown) const;

    // The shown text's glyphs around its baseline, worked out when a repaint first needs it.
    mutable QRect glyphs_;
    mutable bool glyphsKnown_ = false;
    mutable int ascent_ = 0;
    mutable int lineHeight_ = 0;
    mutable bool metricsKnown_ = false;
    mutable QHash<char16_t, int> advances_;

    QString caption_;
    bool symbolFace_ = false;
    bool useMnemonic_ = false;
    Reading reading_ = Reading::Text;
    AccessibleCaption accessibleCaption_;
};
