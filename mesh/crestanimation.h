#pragma once
#include <QPixmap>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace vexlo {

// The turning emblem: a few frames shown one after another at a fixed
// interval while active; standing still on its current frame otherwise.
class CrestAnimation : public QWidget
{
public:
    explicit CrestAnimation(QWidget *parent = nullptr);

    // Loads the frames ":/mesh/<name>1.svg" ... up to the stop frame
    // (the name is matched without regard to case) and shows the first.
    void setResourceName(const QString &name);
    void setStopFrame(int frame) { m_stopFrame = frame; }
    int stopFrame() const { return m_stopFrame; }
    int frameCount() const { return int(m_frames.size()); }
    int interval() const { return m_timer.interval(); }

    bool isActive() const { return m_timer.isActive(); }
    void setActive(bool on);
    int currentFrame() const { return m_current + 1; }   // 1-based
    void step();                                         // next frame, as the timer does

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVector<QPixmap> m_frames;
    QTimer m_timer;
    int m_current = 0;
    int m_stopFrame = 6;
};

} // namespace vexlo
