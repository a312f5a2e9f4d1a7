# Reading the Qt headers is most of what compiling a window file costs. The ones our window
# libraries include most are compiled once, with the first of those libraries (platform/qt);
# every other window library and program takes them from there (REUSE_FROM vadi_platform_qt).
set(VADI_QT_PRECOMPILED_HEADERS
  <QAbstractTableModel> <QApplication> <QDialog> <QDialogButtonBox> <QDir> <QFile> <QFileDialog>
  <QFileInfo> <QFrame> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMainWindow>
  <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScreen> <QString> <QStringList> <QStyle>
  <QTimer> <QUrl> <QVBoxLayout> <QWidget>
  <algorithm> <filesystem> <functional> <memory> <optional> <span> <string> <vector>)
