import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.fangtrail.GameActivity;

/**
 * An app for JavaTest.cpp: buys the weekly pack and starts a level, printing what the game asks.
 * Takes the asset root, the data directory, and the x and y of the three buttons on the way.
 */
public final class FirstPurchase implements GameActivity.Services {
    private final List<String> heard = new ArrayList<>();

    public static void main(String[] arguments) throws InterruptedException {
        callEveryNative();
        GameActivity.SDKPlatform("3");
        FirstPurchase app = new FirstPurchase();
        if (!GameActivity.start(app, arguments[0], arguments[1])) System.exit(1);

        GameActivity.releaseKey(GameActivity.BACK_KEY);
        app.playUntil("pay 108", () -> {
            tap(arguments[2], arguments[3]);
            if (!app.heard.contains("pay 108")) tap(arguments[4], arguments[5]);
        });
        Thread service = new Thread(() -> GameActivity.payCallBack(GameActivity.PAID));
        service.start();
        service.join();
        GameActivity.frame();
        app.playUntil("startGameLevelRecord [1]", () -> tap(arguments[6], arguments[7]));

        GameActivity.enterBackground();
        GameActivity.enterForeground();
        GameActivity.shutDown();
        callEveryNative();
    }

    /** For when no game is running. */
    private static void callEveryNative() {
        GameActivity.SDKPlatform(null);
        GameActivity.payCallBack(GameActivity.PAID);
        GameActivity.frame();
        tap("1", "1");
        GameActivity.releaseKey(GameActivity.BACK_KEY);
        GameActivity.enterBackground();
        GameActivity.enterForeground();
        GameActivity.shutDown();
    }

    private static void tap(String x, String y) {
        for (int phase : new int[] {GameActivity.TOUCH_BEGAN, GameActivity.TOUCH_ENDED}) {
            GameActivity.touch(phase, 0, Float.parseFloat(x), Float.parseFloat(y));
        }
    }

    private void playUntil(String line, Runnable eachFrame) {
        while (!heard.contains(line) && GameActivity.frame()) eachFrame.run();
    }

    private void hear(String line) {
        heard.add(line);
        System.out.println("app: " + line);
    }

    @Override
    public void pay(String payPoint) { hear("pay " + payPoint); }

    @Override
    public void askToExit() { hear("exit?"); }

    @Override
    public void record(String name, int... values) { hear(name + " " + Arrays.toString(values)); }
}
