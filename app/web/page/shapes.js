// One shape or text of the draw list on a Canvas 2D context, in the item's own space (the
// painter sets the transform). The keys are the wire's (app/web/draw_list_schema.json).

function style(g, p) {
  if (p.c) return p.c;
  const grad = p.lin ? g.createLinearGradient(p.lin[0], p.lin[1], p.lin[2], p.lin[3])
                     : g.createRadialGradient(p.rad[0], p.rad[1], 0, p.rad[0], p.rad[1], p.rad[2]);
  for (const [offset, color] of p.st) grad.addColorStop(Math.min(Math.max(offset, 0), 1), color);
  return grad;
}

function tracePath(g, s) {
  g.beginPath();
  const p = s.g;
  if (s.k === "r") {
    const r = Math.min(s.r || 0, p[2] / 2, p[3] / 2);
    if (r > 0) {
      g.moveTo(p[0] + r, p[1]);
      g.arcTo(p[0] + p[2], p[1], p[0] + p[2], p[1] + p[3], r);
      g.arcTo(p[0] + p[2], p[1] + p[3], p[0], p[1] + p[3], r);
      g.arcTo(p[0], p[1] + p[3], p[0], p[1], r);
      g.arcTo(p[0], p[1], p[0] + p[2], p[1], r);
      g.closePath();
    } else g.rect(p[0], p[1], p[2], p[3]);
  } else if (s.k === "e") {
    if (p[2] > 0 && p[3] > 0) g.ellipse(p[0] + p[2] / 2, p[1] + p[3] / 2, p[2] / 2, p[3] / 2, 0, 0, 2 * Math.PI);
  } else {
    g.moveTo(p[0], p[1]);
    for (let i = 2; i + 1 < p.length; i += 2) g.lineTo(p[i], p[i + 1]);
    if (s.k === "p") g.closePath();
  }
}

export function font(size, bold) { return (bold ? "bold " : "") + size + 'px "DejaVu Sans", Verdana, sans-serif'; }

export function drawText(g, text, x, y, size, bold, align, fill) {
  g.font = font(size, bold);
  g.textAlign = align;
  g.textBaseline = "alphabetic";
  g.fillStyle = fill;
  g.fillText(text, x, y);
}

export function drawShape(g, s) {
  if (s.k === "t") { drawText(g, s.text, s.x, s.y, s.size, s.bold, s.align, s.f ? style(g, s.f) : "#fff"); return; }
  tracePath(g, s);
  if (s.f) { g.fillStyle = style(g, s.f); g.fill(); }
  if (s.s) {
    g.strokeStyle = style(g, s.s.p);
    g.lineWidth = s.s.w;
    g.lineJoin = "round";
    g.lineCap = "round";
    g.stroke();
  }
}
